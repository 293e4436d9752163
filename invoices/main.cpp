// lutrava, the invoice register of one customer:
//   lutrava <customer ID> <up to five words of the customer's name>
#include "invoices/lutrava.h"

#include "ui/app.h"
#include "ui/printer_canvas.h"

int main(int argc, char** argv)
{
    ui::Application app(argc, argv, "lutrava");
    ui::printerCanvas(); // the printer of every printout
    if (auto kod = invoices::uruchom(ui::commandArguments()))
        return *kod;
    return app.exec();
}
