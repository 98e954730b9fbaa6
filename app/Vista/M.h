#pragma once
// The screen frame: the title bar in its variants, the full-screen backgrounds, the home's banner,
// and the factory of the screens' scroll views with the one created last. Reached as `M` and, the
// same table, as `fondo_principal`.
//
// The title bar is the reference of every screen's layout: screens put their back arrow and icons
// on its vertical centre and start their content from its bottom edge. W and H below are the
// visible content width and height; the bar begins at propiedades::barraSup() (0 on Android, the
// status bar's lower edge elsewhere) below the content's top, which it does not follow to the
// visible top edge, except on a screen that crops the top away (limites::arribaDelCromo).
#include <string>

#include "motor/scene/display.h"
#include "motor/widgets/scroll_view.h"

namespace M {

using Listener = motor::TouchListener;

// White background, then the bar and its title. Returns the bar.
motor::Object fondoyBarra(const std::string& titulo, motor::Object group);
// fondoyBarra with the back arrow at the bar's left end (also where the bar is narrower than the
// screen) and a touch area over it (5 by 2.3 fontsize) carrying the listener and the id.
motor::Object fondoyBarraConRegreso(const std::string& titulo, motor::Object group, Listener volver,
                                    const std::string& id);
// Only the bar and its title: whatever lies under the rest of the screen stays visible.
motor::Object fondoBarra(const std::string& titulo, motor::Object group);
// The home: its picture background, the cloud, the bar and the title (the home passes "").
motor::Object fondoBarraMenu(const std::string& titulo, motor::Object group);
// The forms' picture background over the visible area; a touch on it takes the keyboard away.
void fondoFormulario(motor::Object group);
// A white rectangle over the whole visible area. Returns it.
motor::Object fondoBlanco(motor::Object group);
// The sign-in screens' picture, 1 % larger than the visible area on each side.
void FondoInicio(motor::Object group);
// The banner under the bar, its top edge 5 % of its height above topY (callers pass the bar's
// bottom edge): two centred lines and a touch area across the whole screen width carrying the
// listener and the id. Returns the banner picture.
motor::Object Banner(const std::string& titulo, const std::string& subtitulo, motor::Object group,
                     Listener listener, const std::string& id, double topY);

// A vertical scroll view with its top-left corner at (left, top); content x is view x + left, so
// screens pass left 0. A drag in it takes the keyboard focus away. It goes on the stage: the
// caller inserts view.object() into its screen group. It becomes the current scroll view.
motor::widgets::ScrollView scrollView(double top, double left, double width, double height, const std::string& id);
// The current scroll view: the one scrollView(...) created last while it is still on the scene;
// once its screen has removed it, a null handle (every method of which does nothing).
motor::widgets::ScrollView scrollView();

// A bar placed by the visible edges and sized by the safe area; no screen calls it. Returns the bar.
motor::Object fondoBlancoyBarra(const std::string& titulo, motor::Object group);
// The frame of the older hours-history screen: a new group with the picture background and the
// header "Historial de turnos"; installs handleButtonEvent and creates the current scroll view
// under the bar (on the stage, in no group). Returns the new group, which its screen removes
// together with the scroll view when it is left.
motor::Object fondoPrincipal();

// The shared button handler once fondoPrincipal has installed it, else an empty listener. It
// takes the keyboard focus away on a moving touch and hands a drag beyond button::umbralArrastre
// to the current scroll view.
Listener handleButtonEvent();

}  // namespace M

namespace fondo_principal = M;

// The scroll view that M::scrollView(...) created last, as M::scrollView() gives it: what controls
// that are not told their scroll view hand their drags to.
inline motor::widgets::ScrollView scrollView() { return M::scrollView(); }
