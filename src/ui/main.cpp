#include "ui/app/PlnApp.h"
#include "ui/app/StartupProbe.h"

int main(int argc, char* argv[]) {
    CPlnApp app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (app.HandOverToRunningProgram(arguments))
        return 0;
    CStartupProbe::InstallIfRequested();
    app.InitInstance(arguments);
    return app.exec();
}
