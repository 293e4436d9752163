// lutrava, the invoice register of one customer:
//   lutrava <customer ID> <up to five words of the customer's name>
#include "invoices/lutrava.h"

#include "ui/app.h"

int main(int argc, char** argv)
{
    return ui::runProgram(argc, argv, "lutrava", invoices::uruchom);
}
