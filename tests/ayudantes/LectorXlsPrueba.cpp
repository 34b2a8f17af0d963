// A stand-in for the .xls reader process, for the tests. Started with the
// internal argument it reads the file as the program does, unless the file's
// name ends in one of these, to misbehave as a faulty reader could:
//   choque.xls   crashes (segmentation fault)
//   dormir.xls   sleeps past any time limit
//   memoria.xls  allocates memory without end
//   basura.xls   writes a stream that does not decode, and ends well
//   torrente.xls writes without end
//   falla.xls    writes a good stream, then ends with an error code
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/datafiles/HojaCalculo.h"

int main(int argc, char** argv) {
  using namespace pluvi;
  if (argc >= 3 && std::strcmp(argv[1], kArgumentoLectorXls) == 0) {
    const std::string nombre = std::filesystem::path(argv[2]).filename().string();
    auto es = [&](std::string_view fin) { return nombre.ends_with(fin); };
    if (es("choque.xls")) {
      std::raise(SIGSEGV);
    } else if (es("dormir.xls")) {
      for (;;) ::pause();
    } else if (es("memoria.xls")) {
      std::vector<std::vector<char>> bloques;
      for (;;) bloques.emplace_back(16 << 20, 'x');  // ends in std::bad_alloc under the limit
    } else if (es("basura.xls")) {
      std::fputs("PLUVINORA-XLS 1\nE 0\nF 1000000 4\nN 1\n", stdout);
      return 0;
    } else if (es("torrente.xls")) {
      const std::string trozo(1 << 16, 'x');
      for (;;)
        if (::write(STDOUT_FILENO, trozo.data(), trozo.size()) < 0) return 1;
    } else if (es("falla.xls")) {
      if (auto r = AtenderLectorXls(argc, argv); !r || *r != 0) return 1;
      return 4;
    }
  }
  if (auto r = AtenderLectorXls(argc, argv)) return *r;
  std::fputs("uso: lector_xls_prueba --pluvinora-lector-xls <archivo> <filas> <columnas> <bytes>\n", stderr);
  return 2;
}
