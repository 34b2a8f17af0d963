#pragma once
// Text between Qt and the calculation core: UTF-8 std::string both ways.
#include <QString>
#include <string>

namespace pluvi {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

}  // namespace pluvi
