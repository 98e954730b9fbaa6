#pragma once
// The platform's alert: a title, a message and one to three buttons, drawn like a phone's system
// dialog over everything (the scene, native views, the activity indicator). showAlert returns at
// once and the code goes on under it. Alerts shown while one is up wait their turn: they show one
// at a time, first shown first. While one shows, stage touches are blocked.
//
// The handler gets the index of the pressed button, 1 for the first label, or 0 when the alert was
// cancelled: by the back key (which then does not reach the app's own back-key listeners) or by
// cancelAlert. It runs contained, after the alert has gone and the next one (if any) shows.
// Without labels the alert has one button "OK"; labels after the third are left out.
#include <functional>
#include <string>
#include <vector>

namespace motor::native {

using AlertHandler = std::function<void(int index)>;

int showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              AlertHandler handler = {});
// Closes a showing or waiting alert as cancelled (its handler gets 0); false when it is not pending.
bool cancelAlert(int alertId);

struct AlertInfo {
    int id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// The pending alerts, the showing one first (automation and tests).
std::vector<AlertInfo> pendingAlerts();
// Presses a button of the showing alert, by its label or by its index from 1; false when there is
// no alert or no such button.
bool pressAlertButton(const std::string& label);
bool pressAlertButton(int index);

}  // namespace motor::native
