#pragma once
// The coin wallet: a balance under "TotalCoins", shown in a label. It may go
// below zero; nothing spends coins yet.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/widgets.h"

namespace contrail {

class TotalCoins : public Component {
 public:
  // The wallet that ran its first frame last.
  static inline Ref<TotalCoins> Instance;

  int totalCoins = 0;
  Ref<TextLabel> coinsTxt;

  void OnFirstFrame() override;

  void AddCoins(int n);
  void deductCoins(int n);
  void ClearCoins();

 private:
  void UpdateCoins();
};

}  // namespace contrail
