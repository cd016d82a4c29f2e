#include "VantoApplication.h"

#include "database/DEVanto.h"
#include "database/DatabaseOpenError.h"
#include "util/WidgetPrompter.h"

int main(int argc, char **argv)
{
    vanto::VantoApplication app(argc, argv);
    vanto::WidgetPrompter prompter;
    vanto::setPrompter(&prompter);

    try {
        vanto::DEVanto::instance().openConnection();
    } catch (const vanto::DatabaseOpenError &e) {
        vanto::msgBox(e.message(), vanto::MsgButtons::Ok, vanto::MsgIcon::Critical);
        return 1;
    }
    return 0;
}
