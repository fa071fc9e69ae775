#pragma once

#include <cstddef>
#include <string>

// A content file of about `bytes` bytes in its written form: slots of all five kinds, with Korean
// names and texts, as large operators' files are made of. Written by the JSON tree's own encoder,
// so that it also serves the tests as text that the direct writer must give again byte for byte.
std::string generateDocument(std::size_t bytes);
