#include "motion/State1_TriggerBehaviour.h"

#include "motion/AnchorStateBehaviour.h"

State1_TriggerBehaviour::State1_TriggerBehaviour()
    : FlagClearingBehaviour(
          [] {
              std::vector<std::string> all = AnchorStateBehaviour::Group1();
              all.push_back("Star");
              return all;
          }(),
          false) {}
