#pragma once
// Rich-text files of the shapes that once stalled the report window, made
// to a given size (the tests and benchmarks build them; none is kept on
// disk except the small fuzzing seeds).
#include <cstddef>
#include <string>

namespace pruebas {

// A font table of n fonts, each used once for one letter (20 000 fonts make
// about 0.5 MB).
inline std::string RtfMuchasFuentes(int n) {
  std::string s = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}";
  for (int k = 1; k <= n; ++k) s += "{\\f" + std::to_string(k) + " F" + std::to_string(k) + ";}";
  s += "}\r\n";
  for (int k = 1; k <= n; ++k) s += "\\f" + std::to_string(k) + " x";
  s += "}";
  return s;
}

// One word and nothing else: letters and escaped accented letters, three
// characters for every six bytes (0.6 MB: a word of 0.3 million letters).
inline std::string RtfPalabraLarga(std::size_t bytes) {
  std::string s = "{\\rtf1\\ansi ";
  while (s.size() + 6 < bytes) s += "ab\\'e9";
  s += "}";
  return s;
}

// Report lines of 80 bytes, one paragraph each, as the program writes them.
inline std::string RtfLineasReporte(std::size_t bytes) {
  std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n";
  const std::string inicio = "\\pard\\ql\\li200\\ri200\\f0\\fs20 ";
  const std::string fin = "\\par\r\n";
  for (long k = 0; s.size() + 80 < bytes; ++k) {
    std::string linea = inicio + std::to_string(1900 + k % 100) + "\\tab 12.5\\tab 0.333\\tab Caudal ";
    while (linea.size() + fin.size() < 80) linea.push_back('x');
    s += linea + fin;
  }
  s += "}";
  return s;
}

// The same lines in one paragraph, ended by line breaks.
inline std::string RtfLineasUnParrafo(std::size_t bytes) {
  std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n\\pard\\f0\\fs20 ";
  for (long k = 0; s.size() + 80 < bytes; ++k) {
    std::string linea = std::to_string(1900 + k % 100) + "\\tab 12.5\\tab 0.333\\tab Caudal medio anual ";
    while (linea.size() + 8 < 80) linea.push_back('x');
    s += linea + "\\line\r\n";
  }
  s += "}";
  return s;
}

// Bold and italic letters in turn, a format change at every letter.
inline std::string RtfFormatosAlternados(std::size_t bytes) {
  std::string s = "{\\rtf1\\ansi ";
  while (s.size() + 12 < bytes) s += "{\\b a}{\\i b}";
  s += "}";
  return s;
}

// A short paragraph in a huge font: \fs3000 (1500 points) and n letters.
// Laid out whole, 3 800 of them make a paragraph some 9 million pixels tall.
inline std::string RtfParrafoAlto(int letras) {
  return "{\\rtf1\\fs3000 " + std::string(static_cast<std::size_t>(letras), 'x') + "}";
}

// A tall page: one letter per paragraph, in a huge font.
inline std::string RtfPaginaAlta(std::size_t bytes) {
  std::string s = "{\\rtf1\\fs3000 ";
  while (s.size() + 6 < bytes) s += "x\\par ";
  s += "}";
  return s;
}

// Empty paragraphs and nothing else, four bytes each.
inline std::string RtfMuchosParrafos(std::size_t bytes) {
  std::string s = "{\\rtf1 ";
  while (s.size() + 5 < bytes) s += "\\par";
  s += "}";
  return s;
}

// Line breaks in one paragraph, five bytes each.
inline std::string RtfMuchasLineas(std::size_t bytes) {
  std::string s = "{\\rtf1 ";
  while (s.size() + 6 < bytes) s += "\\line";
  s += "}";
  return s;
}

// n characters \uN that the report window would take as paragraph breaks:
// 8233 (U+2029), -560 (U+FDD0) or -559 (U+FDD1), seven bytes each
// (650 000 make 4.55 MB).
inline std::string RtfSeparadores(int n, int codigo) {
  std::string s = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18\\uc0 ";
  const std::string u = "\\u" + std::to_string(codigo) + " ";
  for (int k = 0; k < n; ++k) s += u;
  s += "}";
  return s;
}

// Stacks of combining acute accents (U+0301): `grupos` times a letter,
// `marcas` accents and a blank (30 000 marks in 40 stacks make 6.0 MB).
inline std::string RtfMarcasApiladas(int marcas, int grupos) {
  std::string pila = "a";
  for (int k = 0; k < marcas; ++k) pila += "\\u769";
  pila += " ";
  std::string s = "{\\rtf1\\ansi\\uc0 ";
  for (int k = 0; k < grupos; ++k) s += pila;
  s += "}";
  return s;
}

// n per ten thousand signs (U+2031, 1.73 em wide in DejaVu Sans) in one
// paragraph, at 64 points.
inline std::string RtfLetrasAnchas(int n) {
  std::string s = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs128\\uc0 ";
  for (int k = 0; k < n; ++k) s += "\\u8241 ";
  s += "}";
  return s;
}

}  // namespace pruebas
