#pragma once

#include <any>

#include "core/Ref.h"

// Receives the commands that name it. Commands hold it weakly.
class IActionListener : public virtual Object {
public:
    virtual void perform(int idAction, const std::any& p) = 0;
};
