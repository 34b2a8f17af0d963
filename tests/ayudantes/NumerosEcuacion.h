#pragma once
// The numbers of an equation text, in order: "-7790766309107.35",
// "1.3E-4677295981125", …; signs written apart ("Y = A  -B") are joined.
#include <string>
#include <vector>

inline std::vector<std::string> Numeros(const std::string& t) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < t.size()) {
    const bool digito = t[i] >= '0' && t[i] <= '9';
    // A digit after a letter is the index of a variable (X1), one after a
    // caret a power (X ^2).
    if (!digito || (i > 0 && (t[i - 1] == 'X' || t[i - 1] == '^'))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < t.size() && ((t[j] >= '0' && t[j] <= '9') || t[j] == '.')) ++j;
    if (j < t.size() && t[j] == 'E') {
      ++j;
      if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
      while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
    }
    const bool negativo = i > 0 && t[i - 1] == '-';
    r.push_back((negativo ? "-" : "") + t.substr(i, j - i));
    i = j;
  }
  return r;
}
