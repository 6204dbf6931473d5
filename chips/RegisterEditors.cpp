#include "chips/RegisterEditors.h"

#include <memory>

#include "chips/c8365/WinRegister_C8365.h"
#include "chips/cfd455c/WinRegister_CFD455C.h"
#include "chips/decoders/DecoderChips.h"
#include "chips/dp/WinRegister_DP3153.h"
#include "chips/dp/WinRegister_DP3264.h"
#include "chips/dp/WinRegister_DP3265.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/hx8863/WinRegister_HX8863.h"
#include "chips/icn/WinRegister_FM6363.h"
#include "chips/icn/WinRegister_ICN1063.h"
#include "chips/icn/WinRegister_ICN1065.h"
#include "chips/icn/WinRegister_ICN1065L.h"
#include "chips/icn/WinRegister_ICN1065S.h"
#include "chips/icn/WinRegister_ICN2038S.h"
#include "chips/icn/WinRegister_ICN2053.h"
#include "chips/icn/WinRegister_ICN2065.h"
#include "chips/icn/WinRegister_ICN2153S.h"
#include "chips/icn/WinRegister_ICN2163.h"
#include "chips/mbi/WinRegister_MBI5034B.h"
#include "chips/mbi/WinRegister_MBI5124.h"
#include "chips/mbi/WinRegister_MBI5153.h"
#include "chips/mbi/WinRegister_MBI5253.h"
#include "chips/my9866/WinRegister_MY9866.h"
#include "chips/singlewire/WinRegister_zeroChip.h"
#include "chips/sm/WinRegister_RT5967.h"
#include "chips/sm/WinRegister_SM16169SH.h"
#include "chips/sm/WinRegister_SM16207.h"
#include "chips/sm/WinRegister_SM16227.h"
#include "chips/sm/WinRegister_SM16237.h"
#include "chips/sm/WinRegister_SM16380.h"
#include "chips/sm/WinRegister_SM16380SH.h"
#include "chips/sm/WinRegister_SM16389.h"
#include "chips/sm/WinRegister_SM16509_389SF.h"

namespace {

template <typename Editor>
RegisterEditorRegistry::Factory factory() {
  return [](QWidget* parent, ReceiverConfigService* service) -> std::unique_ptr<RegisterEditor> {
    return std::make_unique<Editor>(parent, service);
  };
}

}  // namespace

void addRegisterEditors(RegisterEditorRegistry& registry) {
  // One line a class.
  registry.add(QStringLiteral("WinRegister_C8365"), factory<WinRegister_C8365>());
  registry.add(QStringLiteral("WinRegister_CFD455C"), factory<WinRegister_CFD455C>());
  registry.add(QStringLiteral("WinRegister_DP3153"), factory<WinRegister_DP3153>());
  registry.add(QStringLiteral("WinRegister_FM6363"), factory<WinRegister_FM6363>());
  registry.add(QStringLiteral("WinRegister_HX8863"), factory<WinRegister_HX8863>());
  registry.add(QStringLiteral("WinRegister_DP3264"), factory<WinRegister_DP3264>());
  registry.add(QStringLiteral("WinRegister_DP3265"), factory<WinRegister_DP3265>());
  registry.add(QStringLiteral("WinRegister_mosChip"), factory<WinRegister_mosChip>());
  registry.add(QStringLiteral("WinRegister_ICN1063"), factory<WinRegister_ICN1063>());
  registry.add(QStringLiteral("WinRegister_ICN1065"), factory<WinRegister_ICN1065>());
  registry.add(QStringLiteral("WinRegister_ICN1065L"), factory<WinRegister_ICN1065L>());
  registry.add(QStringLiteral("WinRegister_ICN1065S"), factory<WinRegister_ICN1065S>());
  registry.add(QStringLiteral("WinRegister_ICN2153S"), factory<WinRegister_ICN2153S>());
  registry.add(QStringLiteral("WinRegister_ICN2065"), factory<WinRegister_ICN2065>());
  registry.add(QStringLiteral("WinRegister_ICN2038S"), factory<WinRegister_ICN2038S>());
  registry.add(QStringLiteral("WinRegister_ICN2053"), factory<WinRegister_ICN2053>());
  registry.add(QStringLiteral("WinRegister_ICN2163"), factory<WinRegister_ICN2163>());
  registry.add(QStringLiteral("WinRegister_MY9866"), factory<WinRegister_MY9866>());
  registry.add(QStringLiteral("WinRegister_RT5967"), factory<WinRegister_RT5967>());
  registry.add(QStringLiteral("WinRegister_zeroChip"), factory<WinRegister_zeroChip>());
  registry.add(QStringLiteral("WinRegister_SM16169SH"), factory<WinRegister_SM16169SH>());
  registry.add(QStringLiteral("WinRegister_SM16380SH"), factory<WinRegister_SM16380SH>());
  registry.add(QStringLiteral("WinRegister_SM16389"), factory<WinRegister_SM16389>());
  registry.add(QStringLiteral("WinRegister_SM16509_389SF"), factory<WinRegister_SM16509_389SF>());
  registry.add(QStringLiteral("WinRegister_SM16207"), factory<WinRegister_SM16207>());
  registry.add(QStringLiteral("WinRegister_SM16227"), factory<WinRegister_SM16227>());
  registry.add(QStringLiteral("WinRegister_SM16237"), factory<WinRegister_SM16237>());
  registry.add(QStringLiteral("WinRegister_SM16380"), factory<WinRegister_SM16380>());
  registry.add(QStringLiteral("WinRegister_MBI5034B"), factory<WinRegister_MBI5034B>());
  registry.add(QStringLiteral("WinRegister_MBI5253"), factory<WinRegister_MBI5253>());
  registry.add(QStringLiteral("WinRegister_MBI5153"), factory<WinRegister_MBI5153>());
  registry.add(QStringLiteral("WinRegister_MBI5124"), factory<WinRegister_MBI5124>());
}
