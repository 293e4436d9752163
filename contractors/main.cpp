// vorneta, the contractor register of one customer:
//   vorneta <customer ID> <up to five words of the customer's name>
#include "contractors/vorneta.h"

#include "ui/app.h"

int main(int argc, char** argv)
{
    return ui::runProgram(argc, argv, "vorneta", kontrahenci::uruchom);
}
