// Programs that every register window starts.
#include "register/okno_rejestru.h"

#include "ui/launch.h"

namespace rejestr {

void OknoRejestru::Notatnik1Click()
{
    // Not waited for; an editor that cannot be started is told. It starts
    // in the start folder, wherever a file dialog has left the current
    // directory.
    ui::launch("notepad.exe", stan.katalog);
}

} // namespace rejestr
