/*
 * Registers the framework's own types with the stream registry, each under its type id. Records
 * and links go in through minimal subclasses that fill in the virtual methods with empty answers.
 */
#include "dataframe/RegisterDataObjects.h"

#include "dataframe/DataConnection.h"
#include "dataframe/DataConnectionList.h"
#include "dataframe/DataList.h"
#include "dataframe/DataObject.h"
#include "platform/Dialog.h"
#include "platform/StreamRegistry.h"

namespace {

class TPlainDataObject final : public TDataObject {
 public:
  using TDataObject::TDataObject;
  platform::ShortString GetText() const override { return {}; }
  std::unique_ptr<TDialog> MakeDialog(TWindowsObject*, void*) override { return nullptr; }
  void GetData(void*) const override {}
  void SetData(const void*) override {}
  // Size 0 makes Edit show its message and return false before it reaches GetData or MakeDialog.
  std::uint16_t DataSize() const override { return 0; }
};

class TPlainDataConnection final : public TDataConnection {
 public:
  using TDataConnection::TDataConnection;
  // Without a list GetTarget gives nullptr, and LinkByText returns the id unchanged before it
  // calls NewFromText.
  TDataList* GetList() const override { return nullptr; }
  std::unique_ptr<TDataObject> NewFromText(const char*) const override { return nullptr; }
};

}  // namespace

void RegisterDataObjects() {
  platform::RegisterType<TPlainDataObject>(kDataObjectType);
  platform::RegisterType<TDataList>(kDataListType);
  platform::RegisterType<TPlainDataConnection>(kDataConnectionType);
  platform::RegisterType<TDataConnectionList>(kDataConnectionListType);
}
