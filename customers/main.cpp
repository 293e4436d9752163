// sembrol, the customer register: creates its windows once, the main window
// first, then runs the event loop.
#include "customers/sembrol.h"

#include "ui/app.h"
#include "ui/printer_canvas.h"

int main(int argc, char** argv)
{
    ui::Application app(argc, argv, "sembrol");
    ui::printerCanvas(); // the printer of every printout
    klienci::uruchom();
    return app.exec();
}
