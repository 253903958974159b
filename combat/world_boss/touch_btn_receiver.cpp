/*
 * Switches one touch button between shown, hidden and locked; a successful touch also plays a
 * burst, and unset parts are skipped in each method.
 */
#include "combat/world_boss/touch_btn_receiver.h"

void TouchBtnReceiver::ResetReceiver() {
    if (pivot) pivot->SetActive(true);
    if (Btn_Touch) Btn_Touch->interactable = true;
}

void TouchBtnReceiver::TouchSuccess() {
    if (pivot) pivot->SetActive(false);
    if (psTouch) psTouch->Play();
}

void TouchBtnReceiver::TouchFail() {
    if (pivot) pivot->SetActive(false);
}

void TouchBtnReceiver::TouchTimeOver() {
    if (Btn_Touch) Btn_Touch->interactable = false;
}
