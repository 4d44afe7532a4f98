#pragma once
// The whole reactive-streams library: disposables, observers, streams and their operators, subjects,
// reactive properties and collections, and the frame-clock streams.

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Timers.h"
#include "engine/rx/Unit.h"
