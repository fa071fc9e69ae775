#pragma once

#include <string>
#include <vector>

// Extensions of the media files that the fields take, lower case, without the dot: what the file
// pickers offer and what the problems list expects.
inline const std::vector<std::string> imageExt{"jpg", "png"};
inline const std::vector<std::string> movieExt{"mp4"};
inline const std::vector<std::string> mediaExt{"jpg", "png", "mp4"};
