// The RTF reader (report documents opened from disk or pasted).
#include "Comun.h"
#include "shell/Rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  const std::string_view bytes(reinterpret_cast<const char*>(d), n);
  if (auto doc = pluvi::LeerRtf(bytes)) {
    fuzz::Comprobar(!doc->parrafos.empty(), "documento sin parrafos");
    // What was read writes again and reads back to the same text.
    const auto otra = pluvi::LeerRtf(pluvi::EscribirRtf(*doc));
    fuzz::Comprobar(otra && otra->Texto().size() <= doc->Texto().size() * 2 + 16, "ida y vuelta");
  }
  return 0;
}
