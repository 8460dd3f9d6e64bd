#pragma once

#include "progress/progresscommand.h"

#include <QApplication>

#include <functional>

class CTrainerDlg;

// The application: creates the main window, runs it until it ends, and ends with it.
class CTrainerApp : public QApplication {
  public:
    CTrainerApp(int& argc, char** argv);
    // options: the learner's file as the command line, read once, names it. prepare: runs on the
    // built dialog before it is shown (a bench build watches its first frame there); the program
    // passes nothing.
    int InitInstance(const progress::ProgressOptions& options,
                     const std::function<void(CTrainerDlg&)>& prepare = {});
};
