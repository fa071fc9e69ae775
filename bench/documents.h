#pragma once

#include <cstddef>
#include <string>

// A content file of about `bytes` bytes in its written form: slots of all five kinds, with Korean
// names and texts, as large operators' files are made of.
std::string generateDocument(std::size_t bytes);
