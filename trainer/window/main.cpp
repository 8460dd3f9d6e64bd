#include "window/trainerapp.h"

#include "fontpreload.h"
#include "worksheet/commandline.h"

int main(int argc, char* argv[]) {
    // A worksheet is written without a window; any other command line starts the trainer.
    if (worksheet::isWorksheetCommand(argc, argv)) {
        return worksheet::runWorksheetCommand(argc, argv);
    }
    platform::preloadFontConfiguration();
    CTrainerApp app(argc, argv);
    return app.InitInstance();
}
