#include "engine/core/Printable.h"

#include <cstdint>

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at the start of text (overlong forms, surrogates and
// code points past U+10FFFF are not), or 0; code is its code point.
size_t SequenceLength(std::string_view text, uint32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t length = 0;
  uint32_t least = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// C0, DEL and the C1 controls, which some terminals act on as they would on ESC [.
bool IsControl(uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

void AppendHex(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    uint32_t code = 0;
    size_t length = SequenceLength(text, code);
    if (length == 0) {
      // One byte at a time: what follows a stray byte may well be fine.
      AppendHex(out, static_cast<unsigned char>(text[0]));
      length = 1;
    } else if (code == '\n' || code == '\t' || code == '\\') {
      out += code == '\n' ? "\\n" : code == '\t' ? "\\t" : "\\\\";
    } else if (IsControl(code)) {
      for (size_t i = 0; i < length; ++i) AppendHex(out, static_cast<unsigned char>(text[i]));
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace engine
