// GoogleTest prints a QString as a row of two-byte objects ("2-byte object
// <5A-00>"), and a QStringList as rows of them; this prints a QString as its
// text in quotes, and so a QStringList as a list of texts. Every file of
// app_tests takes it first (tests/app/CMakeLists.txt), since two files that
// printed a QString differently would leave the linker to keep either.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
