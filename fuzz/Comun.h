#pragma once
#include <unistd.h>

// Shared pieces of the fuzz targets: reading the input as values, and a
// check that stops the run (libFuzzer then keeps the input).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/datafiles/HojaCalculo.h"

namespace fuzz {

// Takes bytes off the front of the input.
class Entrada {
 public:
  Entrada(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
  bool Vacia() const { return n_ == 0; }
  std::uint8_t Byte() {
    if (n_ == 0) return 0;
    --n_;
    return *d_++;
  }
  double Doble() {
    double v = 0;
    const std::size_t k = n_ < sizeof v ? n_ : sizeof v;
    std::memcpy(&v, d_, k);
    d_ += k;
    n_ -= k;
    return v;
  }
  std::string_view Resto() {
    std::string_view r(reinterpret_cast<const char*>(d_), n_);
    d_ += n_;
    n_ = 0;
    return r;
  }
  // Values up to the end of the input (at most `maximo`), finite only.
  std::vector<double> Serie(std::size_t maximo) {
    std::vector<double> v;
    while (n_ >= sizeof(double) && v.size() < maximo) {
      const double x = Doble();
      if (std::isfinite(x)) v.push_back(x);
    }
    return v;
  }

 private:
  const std::uint8_t* d_;
  std::size_t n_;
};

inline void Comprobar(bool condicion, const char* que) {
  if (!condicion) {
    std::fprintf(stderr, "falla: %s\n", que);
    std::abort();
  }
}

// No text a user sees may hold nan or inf.
inline void SinNoNumeros(std::string_view t) {
  Comprobar(t.find("nan") == std::string_view::npos && t.find("inf") == std::string_view::npos, "nan o inf en un texto");
}

// What any workbook reader gives for a sheet read well: no more rows than
// asked for, each as wide as asked for, no damage, the cell past the rows
// read where it can be, and only finite numbers.
inline void ComprobarHoja(const pluvi::HojaLeida& h, const pluvi::OpcionesHoja& op) {
  Comprobar(h.filas.size() <= op.maximoFilas, "mas filas que las pedidas");
  Comprobar(h.danado.empty(), "libro bien leido con un dano");
  Comprobar(h.filaMasAlla == 0 ||
                (h.filaMasAlla > op.maximoFilas && h.columnaMasAlla >= 1 && h.columnaMasAlla <= op.columnas),
            "celda mas alla de las filas leidas fuera de lugar");
  for (const auto& fila : h.filas) {
    Comprobar(fila.size() == op.columnas, "fila de otro ancho");
    for (const auto& c : fila)
      Comprobar(c.tipo != pluvi::CeldaHoja::Tipo::Numero || std::isfinite(c.numero), "numero no finito");
  }
}

// The input written to this process's own temporary file, for the readers
// that take a path; gives the path. The file goes when the process ends.
inline std::string EnArchivo(const std::uint8_t* d, std::size_t n, const char* extension) {
  const std::string ruta = "/tmp/pluvinora_fuzz_" + std::to_string(::getpid()) + extension;
  static const struct Borrar {
    std::string ruta;
    ~Borrar() { std::remove(ruta.c_str()); }
  } borrar{ruta};  // (one extension per target: one file per process)
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(d), static_cast<std::streamsize>(n));
  return ruta;
}

}  // namespace fuzz
