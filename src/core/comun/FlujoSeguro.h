#pragma once
// Unicode's stream-safe rule (UAX #15) for the text the report window takes
// in: after a base character at most 30 non-starters (characters of a
// non-zero canonical combining class: accents and other combining marks)
// follow in a row; before a 31st one a COMBINING GRAPHEME JOINER (U+034F, a
// starter) goes in, and the count starts again. Qt shapes a stack of marks on
// one letter in a time that grows with the square of its height (30 000
// accents on a letter, seconds); the rule keeps every stack short and drops
// no mark. Marks are counted as they stand in the text (a precomposed letter
// such as "é" is one base).
namespace pluvi {

inline constexpr int kMaximoNoIniciadores = 30;
inline constexpr char32_t kUnionGrafemas = 0x034F;

// The canonical combining class of c is not 0 (Unicode 14.0, as Qt 6.4).
bool EsNoIniciador(char32_t c);

// Counts the non-starters in a row of a text read in order.
class FlujoSeguro {
 public:
  // True when a U+034F must go before c.
  bool AntesDe(char32_t c) {
    if (c < 0x300 || !EsNoIniciador(c)) {
      seguidos_ = 0;
      return false;
    }
    if (seguidos_ == kMaximoNoIniciadores) {
      seguidos_ = 1;
      return true;
    }
    ++seguidos_;
    return false;
  }
  // A paragraph break: the next character starts afresh.
  void Reiniciar() { seguidos_ = 0; }

 private:
  int seguidos_ = 0;
};

}  // namespace pluvi
