// Writes the transcript of a script of learner actions (see core/transcript.h) to the standard
// output: korvina_transcript SCRIPT.

#include "core/transcript.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: korvina_transcript SCRIPT\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "korvina_transcript: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream script;
    script << file.rdbuf();
    std::cout << core::transcriptOf(script.str());
    return 0;
}
