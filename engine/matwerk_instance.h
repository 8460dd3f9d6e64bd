#pragma once

// An engine of one's own: the same generators as the library's exports, one call for one export,
// drawing from a generator that the object holds and its owner seeds. A worksheet draws from one
// so that making it never moves the trainer's sequence; one seeded with s gives exactly what the
// exports give after the library's generator was set to s. Linked statically (matwerk_instance);
// the shared library and its thirteen exports stay as they are.

#include <array>
#include <cstdint>
#include <string>

namespace matwerk {

class Instance {
  public:
    // The nine cells a11 .. a33 a generator writes through, as the exports take them.
    using CellPointers = std::array<int*, 9>;

    explicit Instance(std::uint32_t seed) : state_(seed) {}

    // Matrix_erstellen
    void makeMatrix(const CellPointers& cells, int format);
    // Matrix_Format
    int drawFormat();
    // Matrix_Gleichheit
    bool drawEqualFormats();
    // Operatorwahl
    std::string chooseOperator(int& code, bool choose);
    // Determinante_erstellen
    void makeDeterminant(const CellPointers& cells, int format, int& kind);
    // Inverse_erstellen
    void makeInverse(const CellPointers& cells, int format);
    // Spezial_erstellen
    int makeSpecial(const CellPointers& cells);

  private:
    std::uint32_t state_;
};

} // namespace matwerk
