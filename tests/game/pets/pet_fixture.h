#pragma once
// An island's pet service on a small pet table: three island pets, two special ones and the shop pet, a gem
// purse, and a rewarded video that answers as the test says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/ads/rewarded_ad_adapter.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/pet_ability_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/goods_fixture.h"
#include "game/pets/pet_system.h"
#include "game/pets/pet_abilities.h"
#include "game/pets/pet_system_ui_context.h"

namespace tollmere {

inline constexpr const char* PET_TABLE =
    "id,egg_port_name,egg_prefab_name,pet_port_name,pet_prefab_name,hatch_time,world,desc_key,name_key,tag,unlcok_rv_count,unlock_island\n"
    "1,egg_1,Egg1,pet_1,Pet1,120,1,d1,n1,Island,0,1\n"
    "2,egg_2,Egg2,pet_2,Pet2,180,2,d2,n2,Island,0,2\n"
    "3,egg_3,Egg3,pet_3,Pet3,180,3,d3,n3,Island,0,3\n"
    "4,egg_4,Egg4,pet_4,Pet4,300,0,d4,n4,Special,3,0\n"
    "6,egg_6,Egg6,pet_6,Pet6,300,0,d6,n6,Special,5,0\n"
    "14,egg_14,Egg14,pet_14,Pet14,60,0,d14,n14,Shop,0,0\n";

// Each cell is a key and two numbers joined by <c>. Pet 14 has "dance" on purpose, a key no
// ability class knows, with 7 as its attack.
inline constexpr const char* PET_ABILITY_TABLE =
    "id,param1,param2,param3\n"
    "1,attack_fruitpig<c>1<c>1.5,,\n"
    "2,speed<c>0.5<c>0,,\n"
    "3,inventory<c>5<c>0,,\n"
    "4,attack_all<c>2<c>1.2,speed<c>0.5<c>0,\n"
    "6,stack_limit<c>4<c>0,inventory<c>5<c>0,\n"
    "14,attack_creature<c>2<c>1,attack_fish<c>3<c>0.5,dance<c>7<c>2\n";

inline constexpr const char* GEM_TABLE =
    "world,reward,maxTrade,defaultRequest,requestRatio,collectable\n"
    "1,5,3,100,1.5,0/1/3\n";

// A video that is ready and watched, not ready, or fails, as set; with `hold` the answer waits for Answer().
class TestVideo : public IRewardedAdAdapter {
 public:
  enum class Answer { Watched, NotReady, Fails };
  Answer answer = Answer::Watched;
  bool hold = false;
  int shows = 0;

  engine::Observable<engine::Unit> OnReady() const override { return ready_; }
  bool IsReady(std::string_view) override { return answer != Answer::NotReady; }
  void Show(ZQXRVPositionName, engine::Lifetime&, std::function<void()> success, std::function<void()> fail) override {
    shows++;
    // One of the two callbacks is kept and the other is dropped, so a Show() ends in success or in
    // fail but not in both.
    pending_ = answer == Answer::Watched ? std::move(success) : std::move(fail);
    if (!hold) AnswerNow();
  }
  void AnswerNow() {
    if (auto answer = std::move(pending_)) answer();
    // A moved-from std::function has an unspecified state; this reset is what makes a second
    // AnswerNow() do nothing.
    pending_ = {};
  }

 private:
  engine::Subject<> ready_;
  std::function<void()> pending_;
};

// A hatch show the test plays by hand.
class TestHatchShow : public Contexts::Pet::IPetHatchSequencePlayer {
 public:
  int plays = 0;
  void Play() override { plays++; }
  engine::Observable<engine::Unit> OnPetHatched() const override { return hatched; }
  engine::Observable<engine::Unit> OnSequenceDone() const override { return done; }
  engine::Subject<> hatched, done;
};

class PetTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    DatabaseCenter::Register(std::make_unique<PetDatabase>(PET_TABLE));
    DatabaseCenter::Register(std::make_unique<PetAbilityDatabase>(PET_ABILITY_TABLE));
    DatabaseCenter::Register(std::make_unique<MetaGoodDatabase>(GEM_TABLE));
    DatabaseCenter::Register(std::make_unique<RVTicketDatabase>());
    EventBroadcaster::GetSubject<Events::PetHatched>().Subscribe(engine, [this](const Events::PetHatched& e) {
      hatched.push_back(e.petId);
      paidByVideo.push_back(e.isRV);
    });
  }

  // Kept apart from SetUp() so that a test can hatch or receive eggs first. It may be called
  // again: the new service takes over the same context, video and databases, with the pet states
  // left as they are.
  void Compose() {
    system = std::make_unique<PetSystem>();
    system->Inject(context, video);
  }

  PetDatabase& Pets() { return *DatabaseCenter::Get<PetDatabase>(); }
  MetaGoodDatabase& Gems() { return *DatabaseCenter::Get<MetaGoodDatabase>(); }
  PetState StateOf(int id) { return Pets().GetPetData(id)->state; }
  // The egg of the pet was received this many seconds ago.
  void ReceivedAgo(int id, int64_t seconds) {
    Pets().ReceiveEgg(id);
    // ReceiveEgg() comes first and its receive time is then overwritten. ReceivedAgo(1, 118)
    // leaves 2 s of pet 1's 120; a negative number puts the receipt in the future.
    Pets().ForceUpdateReceiveTime(id, engine::Time::CalendarSeconds() - seconds);
  }

  TestVideo video;
  Contexts::Pet::PetSystemUIContext context;
  // Declared after the video and the context, so it is destroyed before them.
  std::unique_ptr<PetSystem> system;
  std::vector<int> hatched;
  std::vector<bool> paidByVideo;
};

}  // namespace tollmere
