// vorneta, the contractor register of one customer:
//   vorneta <customer ID> <up to five words of the customer's name>
#include "contractors/vorneta.h"

#include "ui/app.h"

int main(int argc, char** argv)
{
    // The application copies the arguments before Qt could take words of
    // the customer's name (-style, -reverse ...) as its own options.
    ui::Application app(argc, argv, "vorneta");
    if (auto kod = kontrahenci::uruchom(ui::commandArguments()))
        return *kod;
    return app.exec();
}
