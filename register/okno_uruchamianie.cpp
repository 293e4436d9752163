// Programs that every register window starts.
#include "register/okno_rejestru.h"

#include "platform/desktop.h"

namespace rejestr {

void OknoRejestru::Notatnik1Click()
{
    // Fire and forget: an editor that cannot be started gives no message.
    platform::startProgram("notepad.exe");
}

} // namespace rejestr
