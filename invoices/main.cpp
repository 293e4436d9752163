// lutrava, the invoice register of one customer:
//   lutrava <customer ID> <up to five words of the customer's name>
#include "invoices/lutrava.h"

#include "ui/app.h"

int main(int argc, char** argv)
{
    // Copied before the application object takes the options it knows
    // (-reverse, -style ...) out of argv: they are the customer's name words.
    const std::vector<std::string> argumenty(argv, argv + argc);
    ui::Application app(argc, argv, "lutrava");
    if (auto kod = invoices::uruchom(argumenty))
        return *kod;
    return app.exec();
}
