// sembrol, the customer register: the program the user starts.
#include "customers/sembrol.h"

#include "ui/app.h"

int main(int argc, char** argv)
{
    return ui::runProgram(argc, argv, "sembrol", klienci::uruchom);
}
