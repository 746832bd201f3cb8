<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>A iniciar sessão…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>A carregar…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>INICIAR SESSÃO</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Iniciar sessão automaticamente</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Experimentar a conta de demonstração</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Verifique a sua ligação à Internet.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>A aplicação não deteta uma ligação à Internet.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Erro ao carregar os dados.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Erro ao carregar os dados. Tente novamente.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Resumo do local</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Sem etiquetas</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Projeção</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>Na data</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>Mês até à data</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>Ano até à data</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Ano anterior</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Variação</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Milhares</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Méd.</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Margem agregada</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Faturas de mercadoria</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Faturas de combustível</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Faturas de despesas</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Faturas de lotaria</translation>
    </message>
</context>
</TS>
