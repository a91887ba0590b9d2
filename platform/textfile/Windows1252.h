#pragma once
// The characters Windows-1252 holds, for code that cleans text before it is written.
namespace textfile {

// True for ASCII, Latin-1's printable half and the characters of the 0x80 to 0x9F row.
bool emWindows1252(char32_t c);

} // namespace textfile
