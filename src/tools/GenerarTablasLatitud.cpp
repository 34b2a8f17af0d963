// Build step: turns the latitude tables' source CSV files into the three
// table files of the data folder.
//   generar_tablas_latitud <folder of the CSV files> <data folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/evapotranspiration/TablasLatitud.h"

int main(int argc, char** argv) {
  using namespace pluvi;
  if (argc != 3) {
    std::cerr << "uso: generar_tablas_latitud <carpeta CSV> <carpeta de datos>\n";
    return 2;
  }
  const std::filesystem::path origen = argv[1], destino = argv[2];
  std::filesystem::create_directories(destino);
  for (TablaLatitudId id : {TablaLatitudId::FactorF, TablaLatitudId::PorcentajeP, TablaLatitudId::InsolacionN}) {
    const auto& d = DefinicionTabla(id);
    const std::filesystem::path archivo(std::string(d.archivo));
    // The CSV shares the table file's stem and differs in its extension.
    const auto csv = origen / archivo.stem().concat(".csv");
    std::ifstream entrada(csv, std::ios::binary);
    if (!entrada) {
      std::cerr << csv << ": no se puede abrir\n";
      return 1;
    }
    std::stringstream texto;
    // An empty CSV inserts nothing, so the conversion receives an empty string.
    texto << entrada.rdbuf();
    const TablaDesdeCsv t = ConvertirCsvTabla(id, texto.str());
    // The conversion error ends the run before this table's output is touched; tables written in
    // earlier turns of the loop stay.
    if (!t.bytes) {
      std::cerr << csv << ": " << t.error << "\n";
      return 1;
    }
    const auto salida = destino / archivo;
    // Written beside the final file, so that the rename stays inside one folder. A failed write
    // leaves the previous table in place.
    const auto temporal = destino / archivo.filename().concat(".tmp");
    {
      // The inner block ends the stream's life, which flushes and closes the file before it is
      // renamed.
      std::ofstream s(temporal, std::ios::binary | std::ios::trunc);
      s.write(t.bytes->data(), static_cast<std::streamsize>(t.bytes->size()));
      if (!s) {
        std::cerr << salida << ": no se puede escribir\n";
        return 1;
      }
    }
    std::filesystem::rename(temporal, salida);
  }
  return 0;
}
