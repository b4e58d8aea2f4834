#pragma once

class BaseVantorLog {
public:
    virtual ~BaseVantorLog() = default;
    virtual void Send() {}
};
