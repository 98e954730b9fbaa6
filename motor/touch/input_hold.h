#pragma once
// While a reachability probe is pending, touches are held and delivered after its continuation
// ran, so a later tap meets what the continuation drew (the loading overlay) and never sends twice.
// Holds nest: input flows again when every hold is released.
namespace motor::input {
void hold();
void release();
bool held();
}  // namespace motor::input
