#include "tools/spot_state.h"

#include <memory>

namespace tools {

// Makes a new state object for the screen of a spot, giving each constructor what it needs. Root
// gets the whole document, StandBy and Promote get their part of the document, and the rest get
// the spot's slot, item and sub indices. The document is dereferenced for StandBy and Promote, so
// it must not be null there; Docent and MenuInfo take no path.
StatePtr stateOf(const Spot& spot, const std::string& path, const contents::ContentsPtr& document) {
  switch (spot.screen) {
    case Screen::Root:
      return std::make_shared<RootState>(path, document);
    case Screen::StandBy:
      return std::make_shared<StandByState>(path, document->standByContents);
    case Screen::Promote:
      return std::make_shared<PromoteState>(path, document->promoteContents);
    case Screen::AccompanyContents:
      return std::make_shared<AccompanyContentsState>(path, spot.slot);
    case Screen::Place:
      return std::make_shared<PlaceState>(path, spot.slot, spot.item);
    case Screen::Dest:
      return std::make_shared<DestState>(path, spot.slot, spot.item);
    case Screen::DocentContents:
      return std::make_shared<DocentContentsState>(path, spot.slot);
    case Screen::Docent:
      return std::make_shared<DocentState>(spot.slot, spot.item);
    case Screen::Point:
      return std::make_shared<PointState>(path, spot.slot, spot.item, spot.sub);
    case Screen::ExternalAppContents:
      return std::make_shared<ExternalAppContentsState>(path, spot.slot);
    case Screen::ExternalApp:
      return std::make_shared<ExternalAppState>(path, spot.slot, spot.item);
    case Screen::IconInfoContents:
      return std::make_shared<IconInfoContentsState>(path, spot.slot);
    case Screen::IconInfo:
      return std::make_shared<IconInfoState>(path, spot.slot, spot.item);
    case Screen::MenuInfoContents:
      return std::make_shared<MenuInfoContentsState>(path, spot.slot);
    case Screen::MenuInfo:
      return std::make_shared<MenuInfoState>(spot.slot, spot.item);
  }
  // Reached only for a screen value outside the cases above.
  return nullptr;
}

}  // namespace tools
