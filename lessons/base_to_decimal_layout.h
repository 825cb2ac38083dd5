#pragma once
// The first lesson's formulas: every symbol of the two formulas is its own label.
#include <vector>

namespace numsys::lesson {

enum class Piece { Symbol, Point, Subscript, Exponent };

struct FormulaPiece {
    Piece kind;
    const char *text;
    int left; // twips
};

struct Formula {
    int top; // twips, of the formula's symbols
    std::vector<FormulaPiece> pieces;
};

// A = a_k a_(k-1) ... a_1 a_0 = a_k p^k + ... + a_0 p^0
const Formula &integerFormula();
// A = 0,a_1 a_2 ... a_(k-1) a_k = a_1 p^-1 + ... + a_k p^-k
const Formula &fractionFormula();

} // namespace numsys::lesson
