#include "window/trainerapp.h"

#include "fontpreload.h"
#include "progress/progresscommand.h"
#include "worksheet/commandline.h"

int main(int argc, char* argv[]) {
    // A worksheet is written without a window; any other command line starts the trainer.
    if (worksheet::isWorksheetCommand(argc, argv)) {
        return worksheet::runWorksheetCommand(argc, argv);
    }
    // The teacher's table is written without a window as well.
    if (progress::isExportCommand(argc, argv)) {
        return progress::runExportCommand(argc, argv);
    }
    CTrainerApp app(argc, argv);
    platform::preloadFontConfiguration();
    return app.InitInstance();
}
