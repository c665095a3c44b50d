#pragma once

#include <functional>
#include <string>

namespace game {

class MainUi;

// Buying the garage's upgrade and pickup steps with coins.
namespace step_purchase {

// The price of the step at counter; a negative stored price counts as free.
int StepPrice(const std::string& pricePrefix, int counter);
// Plays the buy sound and answers true when the coins cover price; otherwise refuses with the
// refusal sound and the not-enough-coins panel.
bool CanPay(MainUi& menu, int price);
// Takes the coins of a purchase, inside its batch of writes.
void Charge(int price);
// Pays for the step at counter and hands counter and price to adjust.
void BuyStep(MainUi& menu, int counter, const std::string& pricePrefix, const char* logLine,
             const std::function<void(int counter, int price)>& adjust);

}  // namespace step_purchase

}  // namespace game
