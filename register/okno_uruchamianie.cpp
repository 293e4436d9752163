// Programs that every register window starts.
#include "register/okno_rejestru.h"

#include "platform/desktop.h"

namespace rejestr {

void OknoRejestru::Notatnik1Click()
{
    // Fire and forget: an editor that cannot be started gives no message.
    // It starts in the start folder, wherever a file dialog has left the
    // current directory.
    platform::startProgram("notepad.exe", stan.katalog);
}

} // namespace rejestr
