// Runs a fuzz target over its seeds without a fuzzing engine: every file
// named on the command line, and every file in a folder named there, is one
// call of LLVMFuzzerTestOneInput, as the engines' standalone drivers replay a
// corpus. Built with the ordinary compiler into the normal test run, it keeps
// every target compiling and every seed running: a target that no longer
// builds or a seed that makes it stop fails the tests.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  namespace fs = std::filesystem;
  std::vector<fs::path> semillas;
  for (int i = 1; i < argc; ++i) {
    const fs::path p(argv[i]);
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      std::vector<fs::path> dentro;
      for (const auto& e : fs::directory_iterator(p, ec))
        if (e.is_regular_file(ec)) dentro.push_back(e.path());
      std::sort(dentro.begin(), dentro.end());
      semillas.insert(semillas.end(), dentro.begin(), dentro.end());
    } else if (fs::is_regular_file(p, ec)) {
      semillas.push_back(p);
    } else {
      std::fprintf(stderr, "no existe: %s\n", argv[i]);
      return 2;
    }
  }
  if (semillas.empty()) {
    std::fprintf(stderr, "ninguna semilla\n");
    return 2;
  }
  for (const auto& s : semillas) {
    std::ifstream f(s, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!f.eof() && f.fail()) {
      std::fprintf(stderr, "no se lee: %s\n", s.c_str());
      return 2;
    }
    // A buffer of exactly the seed's size, so that a read past its end is a
    // read past the allocation (as the engines give it).
    std::unique_ptr<std::uint8_t[]> copia(new std::uint8_t[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), copia.get());
    std::printf("%s (%zu bytes)\n", s.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(copia.get(), bytes.size());
  }
  std::printf("%zu semillas\n", semillas.size());
  return 0;
}
