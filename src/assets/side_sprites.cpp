/*
 * Builds the pictures of the help and pays screens and the buttons that belong to them. Each
 * background starts with a full-screen drawing and has captions, beads or balls added over it, so
 * the drawing must stay first in the sum. The sprites are built once, during static
 * initialisation.
 */
#include "assets/picture_kit.h"
#include "assets/sprites.h"

namespace keno::sprites {
namespace {

/// The seven ways as rows of beads in the groups' colours, along the foot of the help screen.
Picture waysLegend() {
  Picture legend;
  double x = 136;
  for (const Way& way : WayLayout) {
    for (const Group group : groups) {
      // Beads follow the order A, B, C, and a group that is not in the way leaves no gap.
      if (!way.contains(group)) continue;
      legend = legend + Picture{Shape{"art/help/bead.svg", {x, 597}, colourOf(group)}} +
               caption({letterOf(group)}, {x, 597}, 20, white);
      x += 34;
    }
    // Widens the gap between ways so that the row is centred: twelve beads at steps of 34 and six
    // such gaps put the last bead at about 824, as far from the right edge of 960 as the first is
    // from the left.
    x += 52.33;
  }
  return legend;
}

Sprite stepper(std::string_view icon) {
  // One frame only, with the icon over the button's face and raised by one unit.
  return centred({64, 56}, {{Shape{"art/classic/button-small.svg", {}, ink::sapphire, {1.14, 1.07}},
                             Shape{icon, {0, -1}}}});
}

}  // namespace

const Sprite HelpBackground =
    background(Picture{Shape{"art/help/background.svg"}} + waysLegend() +
               caption("THE SEVEN WAYS", {screenCentre, 558}, 15, ink::gold));

const Sprite PaysBackground = background(
    Picture{Shape{"art/pays/background.svg"}} +
    caption("WINS IN CREDITS, FOR EACH WAY", {500, 587}, 20, ink::gold) +
    ball(7, {738, 594}, 22, colourOf(Group::C)) + ball(53, {908, 594}, 22, ink::amber) +
    ball(21, {790, 590}, 27, colourOf(Group::B)) + ball(80, {852, 586}, 32, colourOf(Group::A)));

const Sprite Return =
    centred({120, 52}, {Picture{Shape{"art/classic/button-wide.svg", {}, ink::sapphire, {0.8, 1}},
                                Shape{"art/icons/back.svg", {-38, -1}}} +
                        caption("RETURN", {12, -1}, 20, white)});

const Sprite PaysSpotsDown = stepper("art/icons/minus.svg");
const Sprite PaysSpotsUp = stepper("art/icons/plus.svg");

}  // namespace keno::sprites
