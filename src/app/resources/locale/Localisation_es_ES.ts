<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>INICIAR SESIÓN</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Probar la cuenta de demostración</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Compruebe su conexión a Internet.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>La aplicación no detecta una conexión a Internet.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Error al cargar los datos.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Error al cargar los datos. Inténtelo de nuevo.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Resumen del local</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Sin etiquetas</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Proyección</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>En la fecha</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>Mes a la fecha</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>Año a la fecha</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Año anterior</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Cambio</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Miles</translation>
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
        <translation>Prom.</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Margen combinado</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Facturas de mercancía</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Facturas de combustible</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Facturas de gastos</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Facturas de lotería</translation>
    </message>
</context>
</TS>
