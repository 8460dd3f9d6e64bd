#pragma once

#include <QApplication>

// The application: creates the main window, runs it until it ends, and ends with it.
class CTrainerApp : public QApplication {
  public:
    CTrainerApp(int& argc, char** argv);
    int InitInstance();
};
