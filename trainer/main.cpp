/*
 * Builds the application from the command line and returns InitInstance's result.
 */
#include "trainerapp.h"

int main(int argc, char* argv[]) {
    CTrainerApp app(argc, argv);
    return app.InitInstance();
}
