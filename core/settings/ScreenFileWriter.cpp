/*
 * Streams the displays as JSON text, without first building a tree. SaveSettingsFile takes the
 * frame settings once and lets WriteFileAtomic supply a sink; WriteScreenFileJson then walks
 * screens, boards, display records, gamma tables, cards and ports, calling one JsonStreamWriter
 * for each key and value. The writer keeps a stack of open containers and a flag for whether the
 * line break is already out, and from these it places commas, brackets and indentation by itself.
 * Key order is the walk's task: most objects use a member list sorted once and kept in a function
 * static. Finish() has to come last, since it hands over the buffered rest and reports a failed
 * sink.
 */
#include "core/settings/ScreenFileWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "core/base/LibrarySettings.h"
#include "core/base/TextCodec.h"
#include "core/settings/JsonFile.h"
#include "core/settings/JsonKeys.h"
#include "core/settings/RecordFields.h"
#include "core/settings/ScreenFile.h"

// ---------------------------------------------------------------------------
// JsonStreamWriter

JsonStreamWriter::JsonStreamWriter(Sink sink, void* context)
    : sink_(sink), context_(context), buffer_(kBufferSize) {
  // The deepest path, document, screens, screen, cards, card, ports, port, takes seven frames, so
  // the stack does not grow during a save.
  frames_.reserve(8);
}

// The buffer is emptied even after a failure: later output is then dropped, while the writing
// methods still find room and need no error checks of their own. The failure stays recorded until
// Finish() returns it.
void JsonStreamWriter::Drain() {
  if (!failed_ && used_ > 0 && !sink_(context_, buffer_.data(), used_)) failed_ = true;
  used_ = 0;
}

// Gives a place for size contiguous bytes but does not count them as used; the caller adds what it
// really wrote to used_. The size must not exceed kBufferSize, because draining can free no more
// than that.
char* JsonStreamWriter::Room(size_t size) {
  if (kBufferSize - used_ < size) Drain();
  return buffer_.data() + used_;
}

// Fills the buffer to its last byte before each drain, so text longer than the whole buffer also
// passes. With 65530 bytes used and 10 to write, 6 are copied, the buffer is drained, and the
// other 4 start the next one.
void JsonStreamWriter::PutLong(const char* data, size_t size) {
  while (size > 0) {
    if (used_ == kBufferSize) Drain();
    const size_t n = std::min(size, kBufferSize - used_);
    std::memcpy(buffer_.data() + used_, data, n);
    used_ += n;
    data += n;
    size -= n;
  }
}

// Writes the line break and three spaces per level: at depth 2, a newline and 6 spaces. The "- 2"
// leaves the newline and the terminating null out of the count of spaces; deeper levels repeat the
// spaces from kLine + 1, without another newline.
void JsonStreamWriter::Indent() {
  static constexpr char kLine[] = "\n                                                ";
  constexpr size_t kIndentWidth = 3;
  size_t left = depth_ * kIndentWidth;
  size_t n = std::min(left, sizeof kLine - 2);
  Put(kLine, n + 1);
  for (left -= n; left > 0; left -= n) {
    n = std::min(left, sizeof kLine - 2);
    Put(kLine + 1, n);
  }
}

// A container's bracket is written when its first child comes, so that an
// empty one can still be written as "[]" or "{}".
void JsonStreamWriter::OpenPending() {
  if (frames_.empty()) return;
  Frame& top = frames_.back();
  if (top.open) return;
  // After a key the bracket needs a line of its own, at the parent's depth because depth_ grows
  // only afterwards. For an array element BeforeValue has already made the break, and for the
  // document itself indented_ starts out true.
  if (!indented_) Indent();
  Put(top.array ? '[' : '{');
  indented_ = false;
  ++depth_;
  top.open = true;
}

// An array element starts a line of its own; a member's value follows its
// key on the key's line.
void JsonStreamWriter::BeforeValue() {
  // At the top level and inside an object there is nothing to do, which is also why Key can write
  // its text through String without getting a second comma or line break.
  if (frames_.empty() || !frames_.back().array) return;
  OpenPending();
  Frame& top = frames_.back();
  if (top.children) Put(',');
  top.children = true;
  if (!indented_) Indent();
  indented_ = true;
}

// Only pushes the frame; the bracket follows from OpenPending or End. BeforeValue must run before
// the push, since the comma and line break belong to the enclosing container.
void JsonStreamWriter::Begin(bool array) {
  BeforeValue();
  frames_.push_back({array, false, false});
}

// Calls must pair up with Begin, as the frame stack may not be empty here. A frame that never
// opened did not raise depth_, so its brackets go straight where the text stands, as in `"key" :
// []`.
void JsonStreamWriter::End(bool array) {
  const Frame top = frames_.back();
  frames_.pop_back();
  if (!top.open) {
    Put(array ? "[]" : "{}");
  } else {
    // Lowered before the indentation, so that the closing bracket lines up with its opening one.
    --depth_;
    if (!indented_) Indent();
    Put(array ? ']' : '}');
  }
  indented_ = false;
}

void JsonStreamWriter::BeginObject() { Begin(false); }
void JsonStreamWriter::EndObject() { End(false); }
void JsonStreamWriter::BeginArray() { Begin(true); }
void JsonStreamWriter::EndArray() { End(true); }

// Valid only directly inside an object, and exactly one value or container must follow. Clearing
// indented_ at the end is what sends a following container's bracket to a new line.
void JsonStreamWriter::Key(std::string_view key) {
  OpenPending();
  Frame& top = frames_.back();
  if (top.children) Put(',');
  top.children = true;
  if (!indented_) Indent();
  String(key);
  Put(" : ");
  indented_ = false;
}

void JsonStreamWriter::Int(int64_t v) {
  BeforeValue();
  // The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room and its error code needs no check.
  char* at = Room(24);
  used_ += static_cast<size_t>(std::to_chars(at, at + 24, v).ptr - at);
  indented_ = false;
}

void JsonStreamWriter::Double(double v) {
  BeforeValue();
  if (std::isnan(v)) {
    Put("null");
  } else if (std::isinf(v)) {
    Put(v < 0 ? "-1e+9999" : "1e+9999");
  } else {
    // Seventeen digits are enough to read any double back unchanged, at the price of texts such as
    // 0.10000000000000001 for 0.1. The value 60 comes out as "60" and gets ".0" below, while 1e+20
    // has an 'e' and stays as it is.
    constexpr int kSignificantDigits = 17;
    char text[40];
    char* end =
        std::to_chars(text, text + sizeof text, v, std::chars_format::general, kSignificantDigits)
            .ptr;
    // A whole number still reads back as a real number.
    if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
      *end++ = '.';
      *end++ = '0';
    }
    Put(text, static_cast<size_t>(end - text));
  }
  indented_ = false;
}

void JsonStreamWriter::String(std::string_view s) {
  BeforeValue();
  Put('"');
  size_t plain = 0;  // start of the bytes not yet copied
  for (size_t i = 0; i < s.size(); ++i) {
    // Unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char and be taken
    // for control bytes.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Copies the run of plain bytes before the escaped one in a single piece; plain then skips
    // that byte, since the switch writes its replacement.
    Put(s.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        Put("\\\"");
        break;
      case '\\':
        Put("\\\\");
        break;
      case '\b':
        Put("\\b");
        break;
      case '\f':
        Put("\\f");
        break;
      case '\n':
        Put("\\n");
        break;
      case '\r':
        Put("\\r");
        break;
      case '\t':
        Put("\\t");
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        Put(escaped, sizeof escaped);
        break;
      }
    }
  }
  Put(s.data() + plain, s.size() - plain);
  Put('"');
  indented_ = false;
}

void JsonStreamWriter::Raw(std::string_view s) { Put(s); }

bool JsonStreamWriter::Finish() {
  Drain();
  return !failed_;
}

// ---------------------------------------------------------------------------
// The walk over the model

namespace {

// Limits how many entries are read from each gamma table, whatever uGammaCount says.
constexpr int kMaxGammaEntries = 1024;

// A member of an object as written: its key and what the walk writes for it.
struct Member {
  // A view only: the key text must outlive the lists, which stay in function statics until the
  // program ends. A slot from 0 up is an index into a key or field table; negative ones mark
  // members the walk writes by its own code.
  std::string_view key;
  int slot;
};

// The members in the order JsonCpp keeps an object's keys: byte order, a
// prefix before the longer key.
std::vector<Member> MapOrder(std::vector<Member> members) {
  std::sort(members.begin(), members.end(),
            [](const Member& a, const Member& b) { return a.key < b.key; });
  return members;
}

template <typename Object>
std::vector<Member> KeyMembers(std::span<const JsonKey<Object>> keys) {
  std::vector<Member> members;
  for (size_t i = 0; i < keys.size(); ++i) members.push_back({keys[i].key, static_cast<int>(i)});
  return members;
}

// The record fields a file holds, slots indexing fields.
std::vector<Member> FieldMembers(std::span<const RecordField> fields) {
  // Slots count in the full field list, skipped fields included, so fields[m.slot] stays right
  // after filtering and sorting.
  std::vector<Member> members;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].rule != FieldRule::NotInFile)
      members.push_back({fields[i].key, static_cast<int>(i)});
  }
  return members;
}

void WriteField(JsonStreamWriter& out, const void* record, const RecordField& field) {
  // A single-valued field is written as a bare integer, not as an array of one.
  if (field.count == 1) {
    out.Int(GetFieldValue(record, field, 0));
    return;
  }
  out.BeginArray();
  for (int i = 0; i < field.count; ++i) out.Int(GetFieldValue(record, field, i));
  out.EndArray();
}

void WriteBoardParam(JsonStreamWriter& out, const StructBoardParam& board) {
  static const std::vector<Member> kOrder = MapOrder(FieldMembers(BoardParamFields()));
  const std::span<const RecordField> fields = BoardParamFields();
  out.BeginObject();
  for (const Member& m : kOrder) {
    out.Key(m.key);
    WriteField(out, &board, fields[m.slot]);
  }
  out.EndObject();
}

// Negative, so that they cannot meet an index into DispParamFields().
constexpr int kFrameRateSlot = -1;
constexpr int kLightOrderSlot = -2;

void WriteDispParam(JsonStreamWriter& out, const StructDispParam& disp,
                    const FileFrameSettings& frame) {
  static const std::vector<Member> kOrder = [] {
    std::vector<Member> members = FieldMembers(DispParamFields());
    members.push_back({"nSrcFrameRate", kFrameRateSlot});
    members.push_back({"isLightProcFront", kLightOrderSlot});
    return MapOrder(std::move(members));
  }();
  const std::span<const RecordField> fields = DispParamFields();
  out.BeginObject();
  for (const Member& m : kOrder) {
    out.Key(m.key);
    if (m.slot == kFrameRateSlot) {
      // Goes through Double so that the rate stays a real number in the file: 60 is written as
      // 60.0.
      out.Double(static_cast<double>(frame.srcFrameRate));
    } else if (m.slot == kLightOrderSlot) {
      out.Int(frame.lightOrderProcFront);
    } else {
      WriteField(out, &disp, fields[m.slot]);
    }
  }
  out.EndObject();
}

void WriteGammaInfo(JsonStreamWriter& out, const StructGammaInfo& gamma) {
  // Already in map order: the capitals of "tbl_gammaB" .. "R" sort as B, G, R
  // and "tbl_" after every "u".
  const int n = std::min<int>(gamma.uGammaCount, kMaxGammaEntries);
  const struct {
    const char* key;
    const uint16_t* table;
  } tables[] = {{"tbl_gammaB", gamma.tbl_gammaB},
                {"tbl_gammaG", gamma.tbl_gammaG},
                {"tbl_gammaR", gamma.tbl_gammaR}};
  out.BeginObject();
  for (const auto& t : tables) {
    out.Key(t.key);
    out.BeginArray();
    for (int i = 0; i < n; ++i) out.Int(t.table[i]);
    out.EndArray();
  }
  out.Key("uGamma");
  out.Int(gamma.uGamma);
  out.Key("uGammaCount");
  // The count is written as stored, while the tables stop at n: a count of 2000 is saved as 2000
  // beside 1024 entries per table.
  out.Int(gamma.uGammaCount);
  out.Key("uGammaType");
  out.Int(gamma.uGammaType);
  out.EndObject();
}

void WritePorts(JsonStreamWriter& out, const CCardRecASIC& card) {
  static const std::span<const JsonKey<StructPortRect>> kKeys = PortJsonKeys();
  static const std::vector<Member> kOrder = MapOrder(KeyMembers(kKeys));
  out.BeginArray();
  // tbl_port must hold at least portNum entries. With a count of 0 the array never opens and is
  // written as [].
  for (int i = 0; i < card.portNum; ++i) {
    const StructPortRect& port = card.tbl_port[static_cast<size_t>(i)];
    out.BeginObject();
    for (const Member& m : kOrder) {
      out.Key(m.key);
      out.Int(kKeys[m.slot].get(port));
    }
    out.EndObject();
  }
  out.EndArray();
}

constexpr int kPortTableSlot = -1;

void WriteCard(JsonStreamWriter& out, const CCardRecASIC& card) {
  static const std::span<const JsonKey<CCardRecASIC>> kKeys = CardJsonKeys();
  // Built from kKeys, which therefore has to be declared first. Sorting puts "tbl_port" between
  // "state" and "top", and "ID" ahead of the lower-case keys.
  static const std::vector<Member> kOrder = [] {
    std::vector<Member> members = KeyMembers(kKeys);
    members.push_back({"tbl_port", kPortTableSlot});
    return MapOrder(std::move(members));
  }();
  out.BeginObject();
  if (card.state == kCardInit) {
    // An empty slot is saved as its state alone.
    out.Key("state");
    out.Int(card.state);
  } else {
    for (const Member& m : kOrder) {
      out.Key(m.key);
      if (m.slot == kPortTableSlot) {
        WritePorts(out, card);
      } else {
        out.Int(kKeys[m.slot].get(card));
      }
    }
  }
  out.EndObject();
}

// The list is flat, row after row, with no mark between rows: ReadCardsJson finds a card's row and
// column from its index alone. That is why an empty slot still gets an entry.
void WriteCards(JsonStreamWriter& out, const CardRowList& layout) {
  const int columns = layout.columns();
  out.BeginArray();
  for (const auto& row : layout.rows) {
    for (int c = 0; c < columns; ++c) {
      if (const CCardRecASIC* card = row->at(c)) WriteCard(out, *card);
    }
  }
  out.EndArray();
}

// All negative, since the switch in WriteScreen sends every other slot to its default branch as an
// index into ScreenJsonKeys(). A new member with its own code needs a value here, an entry in the
// sorted list and a case.
enum ScreenSlot {
  kName = -1,
  kBoards = -2,
  kDisps = -3,
  kGamma = -4,
  kGridCards = -5,
  kIrregularCards = -6,
};

void WriteScreen(JsonStreamWriter& out, const DisplayObject& display,
                 const FileFrameSettings& frame) {
  static const std::span<const JsonKey<DisplayObject>> kKeys = ScreenJsonKeys();
  static const std::vector<Member> kOrder = [] {
    std::vector<Member> members = KeyMembers(kKeys);
    members.insert(members.end(), {{"name", kName},
                                   {"boardParam", kBoards},
                                   {"dispParam", kDisps},
                                   {"gammaInfo", kGamma},
                                   {"tbl_cards", kGridCards},
                                   {"tbl_cards_adv", kIrregularCards}});
    return MapOrder(std::move(members));
  }();
  out.BeginObject();
  for (const Member& m : kOrder) {
    out.Key(m.key);
    switch (m.slot) {
      case kName:
        out.String(Utf16ToUtf8(display.name));
        break;
      case kBoards:
        out.BeginArray();
        for (const auto& board : display.boardParams) WriteBoardParam(out, *board);
        out.EndArray();
        break;
      case kDisps:
        out.BeginArray();
        for (const auto& disp : display.dispParams) WriteDispParam(out, *disp, frame);
        out.EndArray();
        break;
      case kGamma:
        WriteGammaInfo(out, display.gammaInfo);
        break;
      case kGridCards:
        WriteCards(out, display.grid);
        break;
      case kIrregularCards:
        WriteCards(out, display.irregular);
        break;
      default:
        out.Int(kKeys[m.slot].get(display));
        break;
    }
  }
  out.EndObject();
}

}  // namespace

// Here the keys are ordered by hand: "fileVer" sorts before "screens". With no displays "screens"
// is left out altogether, not written as an empty array.
void WriteScreenFileJson(JsonStreamWriter& out, const DisplayList& displays,
                         const FileFrameSettings& frame) {
  out.BeginObject();
  out.Key("fileVer");
  out.String(kScreenFileVersion);
  if (displays.Count() > 0) {
    out.Key("screens");
    out.BeginArray();
    for (int i = 0; i < displays.Count(); ++i) WriteScreen(out, *displays[i], frame);
    out.EndArray();
  }
  out.EndObject();
  out.Raw("\n");
}

int SaveSettingsFile(const DisplayList& displays, const std::string& path) {
  const FileFrameSettings frame{Settings().srcFrameRate, Settings().lightOrderProcFront};
  return WriteFileAtomic(path, [&](FileByteSink sink, void* context) {
    JsonStreamWriter out(sink, context);
    WriteScreenFileJson(out, displays, frame);
    // The writer has no destructor that drains, so without this call the last part of the file
    // would never reach the sink.
    return out.Finish();
  });
}
