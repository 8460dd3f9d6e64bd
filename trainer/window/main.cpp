#include "window/trainerapp.h"

#include "fontpreload.h"

int main(int argc, char* argv[]) {
    platform::preloadFontConfiguration();
    CTrainerApp app(argc, argv);
    return app.InitInstance();
}
