// Diagnostic text of the library: the bounded formatter, debug lines and the
// dump files. All text is UTF-8 inside; files are written as UTF-16LE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Formats into buf only when the whole text and its terminator fit in
// capacity characters: returns 1 then, else 0 with buf untouched.
int FormatWide(char* buf, size_t capacity, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// printf into a string that grows as needed; no length limit, unlike
// FormatWide.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A debug line: to standard error while "logConsole" is on, and to the sink a
// test installed. No result.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every debug line (tests); null removes it.
void SetDebugSink(std::function<void(const std::string&)> sink);

// Dump files live in the user's dump folder and are written only while
// revDataToFile is on; a dump whose file will not open is dropped silently.
inline constexpr const char* kDumpLogFile = "RYX_Log.txt";
inline constexpr const char* kDumpSimuFile = "RYX_simu_data.txt";

// The title, then the bytes in hex, sixteen to a line in groups of eight,
// and one extra line end to close the dump. Text that would overrun the
// dump's capacity is left out rather than cut.
void DumpHexToLog(const char* title, const uint8_t* bytes, int length);

// Appends the title and then each byte on its own line as eight bits, most
// significant first.
void DumpSimuBits(const char* title, const uint8_t* bytes, int length);

// Appends UTF-8 text, as UTF-16LE, to a dump file.
void AppendDumpText(const char* fileName, const std::string& text);

// Empties the dump log and writes its first line, as each write run does.
void RecreateDumpLog();
