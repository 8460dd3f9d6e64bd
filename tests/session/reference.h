#pragma once

// A second, independent account of how the exercises come about: the engine's generator and
// exercise generators, and the order in which each page asks for them. The session knows the
// exercise on the screen only through this replay, never from inside the program.

#include <array>
#include <cstdint>

namespace reference {

using Cells = std::array<int, 9>; // a11 a12 a13 a21 ... a33

struct Shape {
    int rows;
    int columns;
};

constexpr int kNotDefined = 8; // the result-form index of "nicht definiert"
constexpr int kScalarForm = 9; // "Skalar", only in the box of the product page

Shape shapeOf(int format);
int transposedFormat(int format);
// The format code of a shape, or kScalarForm for 1 x 1.
int formatOf(Shape shape);
constexpr int cell(int row, int column) {
    return 3 * row + column;
}

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : state_(seed) {}
    int next();
    int entry(); // -9..-1 or 1..9: a sign draw, then a magnitude draw

  private:
    std::uint32_t state_;
};

// The engine's exports, as far as the pages use them.
int matrixFormat(Generator& g);
void fillMatrix(Generator& g, Cells& m, int format);
bool sameFormat(Generator& g);
int chooseOperator(Generator& g); // 0 plus, 1 minus
int makeDeterminant(Generator& g, Cells& m, int format);
void makeInverse(Generator& g, Cells& m, int format);
int makeSpecial(Generator& g, Cells& m);

struct Exercise {
    int page = 0;
    int formatA = -1;
    int formatB = -1;
    Cells a{};
    Cells b{};
    int op = 0;     // page 2
    int scalar = 0; // page 3
    int kind = -1;  // determinant kind (page 5) or special kind (page 7)
};

// The exercise that page 1 ... 7 shows next, drawn as the page routine draws it.
Exercise nextExercise(Generator& g, int page);

int determinant(const Cells& a, int format);
// The product's result form for any two formats: a format code, kScalarForm or kNotDefined.
int productForm(int formatA, int formatB);

} // namespace reference
